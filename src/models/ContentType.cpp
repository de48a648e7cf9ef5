#include "models/ContentType.h"

#include <QTextBoundaryFinder>

#include <array>

namespace varnoli {

namespace {

constexpr std::array<QStringView, ContentType::unknown + 1> kRawValues{
    u"A", u"P", u"R", u"S", u"PD", u"VD", u"PS", u"PE", u"PT", u"V", u"B", u"unknown",
};

// Podcast codes carry a show code after "PD" or "VD" ("PDJG"). Counted in
// user-perceived characters, so a "D" with a combining mark is not a "D".
bool hasKindPrefixAndMore(const QString& code) {
    if (!code.startsWith(u"PD") && !code.startsWith(u"VD")) {
        return false;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, code);
    characters.toNextBoundary();
    return characters.toNextBoundary() == 2 && code.size() > 2;
}

}  // namespace

ContentType::ContentType(QStringView rawValue) : value_(unknown) {
    QString code = rawValue.toString().toUpper();
    if (hasKindPrefixAndMore(code)) {
        code.truncate(2);
    }
    for (int kind = a; kind < unknown; ++kind) {
        if (code == kRawValues[kind]) {
            value_ = static_cast<Case>(kind);
            return;
        }
    }
}

QString ContentType::rawValue() const {
    return kRawValues[value_].toString();
}

}  // namespace varnoli

#pragma once

#include <QString>
#include <QStringView>

namespace varnoli {

// The kind of content a content-type code stands for. Reading a code never
// fails: any text the service sends gives a case, `unknown` at worst.
class ContentType {
public:
    enum Case : quint8 { a, p, r, s, podcast, videoPodcast, ps, pe, pt, v, banner, unknown };

    constexpr ContentType(Case value = unknown) : value_(value) {}

    // Tolerant reading: upper-cased; "PD…" and "VD…" of three or more
    // characters count as "PD" and "VD" (podcast codes carry a show code
    // after the kind); anything matching no code is `unknown`.
    explicit ContentType(QStringView rawValue);

    constexpr operator Case() const { return value_; }

    // The code of the case: "A", "P", "R", "S", "PD", "VD", "PS", "PE", "PT",
    // "V", "B" or "unknown".
    QString rawValue() const;

private:
    Case value_;
};

}  // namespace varnoli

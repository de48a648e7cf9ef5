#include "core/AppData.h"

#include "base/ServiceContext.h"
#include "platform/HostSettings.h"
#include "platform/LibrarySettings.h"

#include <array>

namespace varnoli {

namespace {
const QString kLoginToken = QStringLiteral("loginToken");
const QString kIsPremiumFeatureShow = QStringLiteral("isPremiumFeatureShow");
const QString kIsFetchFavourite = QStringLiteral("isFetchFavourite");
const QString kSearchKeyword = QStringLiteral("searchKeyword");
const QString kStartPoint = QStringLiteral("startPoint");
const QString kSessionStart = QStringLiteral("sessionStart");
constexpr qsizetype kSearchKeywordLimit = 10;

// Every value the library writes itself.
const std::array kLibraryKeys{kLoginToken, kIsFetchFavourite, kSearchKeyword, kStartPoint, kSessionStart};

std::optional<QString> optionalText(const QSettings& settings, const QString& key) {
    if (!settings.contains(key)) {
        return std::nullopt;
    }
    return settings.value(key).toString();
}
}  // namespace

AppData::AppData()
    : userDefault_(platform::openLibrarySettings()), hostSettings_(platform::openHostSettings()) {
    takeValuesLeftInHostSettings();
}

// Earlier versions kept the library's values in the host's settings, where
// the session token could be read by every user. They move once; a value the
// library already holds wins. They leave the host's file only once they are
// safely in the library's.
void AppData::takeValuesLeftInHostSettings() {
    QStringList left;
    for (const QString& key : kLibraryKeys) {
        if (hostSettings_->contains(key)) {
            left << key;
            if (!userDefault_->contains(key)) {
                userDefault_->setValue(key, hostSettings_->value(key));
            }
        }
    }
    if (left.isEmpty()) {
        return;
    }
    userDefault_->sync();
    if (userDefault_->status() != QSettings::NoError) {
        return;
    }
    for (const QString& key : std::as_const(left)) {
        hostSettings_->remove(key);
    }
    hostSettings_->sync();
}

AppData& AppData::shared() {
    return service<AppData>();
}

std::unique_ptr<AppData> AppData::makeDefault() {
    return std::unique_ptr<AppData>(new AppData);
}

std::optional<QString> AppData::loginToken() const {
    return optionalText(*userDefault_, kLoginToken);
}

void AppData::setLoginToken(const QString& token) {
    userDefault_->setValue(kLoginToken, token);
    userDefault_->sync();
}

bool AppData::isPremiumFeatureShow() const {
    return hostSettings_->value(kIsPremiumFeatureShow, false).toBool();
}

bool AppData::isFetchFavourite() const {
    return userDefault_->value(kIsFetchFavourite, false).toBool();
}

void AppData::setIsFetchFavourite(bool fetched) {
    userDefault_->setValue(kIsFetchFavourite, fetched);
}

QStringList AppData::searchKeyword() const {
    return userDefault_->value(kSearchKeyword).toStringList();
}

void AppData::setSearchKeyword(QStringList keywords) {
    // Only one keyword is dropped per write: the screen appends one at a time.
    if (keywords.size() > kSearchKeywordLimit) {
        keywords.removeFirst();
    }
    userDefault_->setValue(kSearchKeyword, keywords);
    userDefault_->sync();
}

void AppData::setStartPoint(const QString& entryPoint) {
    userDefault_->setValue(kStartPoint, entryPoint);
}

std::optional<QString> AppData::sessionStart() const {
    return optionalText(*userDefault_, kSessionStart);
}

void AppData::setSessionStart(const QString& start) {
    userDefault_->setValue(kSessionStart, start);
}

}  // namespace varnoli

#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace varnoli {

// The library's only access to persistent user settings: one property per
// key, read and written through on every access. The library's own values
// live in its own settings file (owner-only, in its folder); of the host's
// settings it only reads "isPremiumFeatureShow".
class AppData {
public:
    static AppData& shared();
    static std::unique_ptr<AppData> makeDefault();

    // Session token of the content provider, absent until the first sign-in.
    std::optional<QString> loginToken() const;
    void setLoginToken(const QString& token);

    // Set by the host: shows premium-only actions and sections.
    bool isPremiumFeatureShow() const;

    // True once the server's favourites have been copied into the store.
    bool isFetchFavourite() const;
    void setIsFetchFavourite(bool fetched);

    // Recent search keywords, oldest first. A write of eleven or more drops
    // the oldest one.
    QStringList searchKeyword() const;
    void setSearchKeyword(QStringList keywords);

    // Name of the screen the user entered the library by.
    void setStartPoint(const QString& entryPoint);

    // "yyyy-MM-dd HH:mm:ss" when the current session began.
    std::optional<QString> sessionStart() const;
    void setSessionStart(const QString& start);

private:
    AppData();
    void takeValuesLeftInHostSettings();

    std::unique_ptr<QSettings> userDefault_;
    std::unique_ptr<QSettings> hostSettings_;
};

}  // namespace varnoli

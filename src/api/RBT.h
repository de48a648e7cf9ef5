#pragma once

#include "api/APIServiceCore.h"
#include "models/SongDataModel.h"
#include "models/feature/RBTResponse.h"

namespace varnoli {

// The operator's caller-tune API: which songs can be caller tunes, and
// setting one as the user's.
class APIServiceCore::RBT {
public:
    using CheckCompletion = ResultCompletion<QList<RBTModel>>;

    struct Subscription {
        bool isSuccess = false;    // the operator set the tune
        QString msg;               // the operator's text for the user
        bool isAutoRenew = false;  // as asked, whatever the operator answered
    };
    using SubscribeCompletion = ResultCompletion<Subscription>;

    // Asks about every song that has an artist id, in list order.
    static void checkContentsForRBT(const QList<SongDataModel>& songs, CheckCompletion completion,
                                    const QObject* context = nullptr);

    static void subscribeRBT(const QString& contentId, const QString& artistId, bool isAutoRenew,
                             SubscribeCompletion complete, const QObject* context = nullptr);
};

}  // namespace varnoli

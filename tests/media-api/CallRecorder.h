#pragma once

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace varnoli::test {

// Records every call of a completion, to check it ran exactly once.
template <class... Values>
class CallRecorder {
public:
    std::function<void(Values...)> callback() {
        return [this](Values... values) { calls_.emplace_back(std::move(values)...); };
    }

    // The arguments of the one call, once the library has settled and could
    // have made a second.
    std::tuple<Values...> only() {
        EXPECT_TRUE(waitUntil([this] { return !calls_.empty(); })) << "never called";
        EXPECT_TRUE(waitUntilSettled());
        EXPECT_EQ(calls_.size(), 1u);
        return calls_.empty() ? std::tuple<Values...>{} : calls_.front();
    }

    const std::vector<std::tuple<Values...>>& calls() const { return calls_; }

private:
    std::vector<std::tuple<Values...>> calls_;
};

inline QJsonDocument jsonOf(const std::string& body) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(body));
}

}  // namespace varnoli::test

#pragma once

#include "StubProvider.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace varnoli::test {

// A test against the stub provider on 127.0.0.1: the library's service
// settings point at it and the host settings start empty.
class ProviderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The one request the stub saw at `path`; fails the test when there were
    // none or several.
    stub::RecordedRequest onlyRequestTo(const std::string& path) const;

    stub::StubProvider provider;
};

// Clears the host's settings and the library's own, as on a device the
// library never ran on.
void clearSettings();

QString toQString(const std::string& text);

}  // namespace varnoli::test

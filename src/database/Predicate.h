#pragma once

#include "database/StoredObjects.h"

#include <QString>

#include <optional>

namespace varnoli {

// A condition on one text of a stored object; an object without that text
// matches none.
struct Predicate {
    enum class Comparison {
        equals,              // exact, letter case included
        equalsIgnoringCase,  // equal when both are case-folded
        beginsWith,          // prefix, letter case included
    };

    std::optional<QString> ContentAttributes::*attribute;
    Comparison comparison;
    QString value;

    static Predicate equals(std::optional<QString> ContentAttributes::*attribute, QString value) {
        return {attribute, Comparison::equals, std::move(value)};
    }
    static Predicate equalsIgnoringCase(std::optional<QString> ContentAttributes::*attribute, QString value) {
        return {attribute, Comparison::equalsIgnoringCase, std::move(value)};
    }
    static Predicate beginsWith(std::optional<QString> ContentAttributes::*attribute, QString value) {
        return {attribute, Comparison::beginsWith, std::move(value)};
    }

    bool matches(const ContentAttributes& object) const;
};

}  // namespace varnoli

/*
 * Checks one object against a predicate in C++. An absent text never matches, and each comparison
 * maps to a Qt string comparison, with case folding only for equalsIgnoringCase.
 */
#include "database/Predicate.h"

namespace varnoli {

bool Predicate::matches(const ContentAttributes& object) const {
    const std::optional<QString>& text = object.*attribute;
    if (!text) {
        return false;
    }
    switch (comparison) {
        case Comparison::equals:
            return *text == value;
        case Comparison::equalsIgnoringCase:
            return text->compare(value, Qt::CaseInsensitive) == 0;
        case Comparison::beginsWith:
            return text->startsWith(value, Qt::CaseSensitive);
    }
    return false;
}

}  // namespace varnoli

#pragma once

#include "common/CircularProgress.h"
#include "common/ItemRowCell.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

#include <ostream>

namespace varnoli::test {

// Which of the three download looks a song or video row shows, by its parts.
struct RowLook {
    bool mark;
    bool ring;
    bool more;
    friend bool operator==(const RowLook&, const RowLook&) = default;
    friend void PrintTo(const RowLook& look, std::ostream* os) {
        *os << "mark " << look.mark << ", ring " << look.ring << ", more " << look.more;
    }
};

inline constexpr RowLook plainLook{false, false, true};
inline constexpr RowLook downloadedLook{true, false, true};
inline constexpr RowLook downloadingLook{false, true, false};

inline RowLook lookOf(const ItemRowCell& row) {
    return {!row.downloadMarkIV->isHidden(), !row.progressView->isHidden(), !row.moreButton->isHidden()};
}

}  // namespace varnoli::test

/*
 * Gives every square search row SquareSubCell tiles made by the passed factory.
 */
#include "screens/search/cells/SquareSearchRowCell.h"

namespace varnoli {

SquareSearchRowCell::SquareSearchRowCell()
    : HomeRowCell(SquareSubCell::kReuseIdentifier, [] { return ui::make<SquareSubCell>(); }) {}

}  // namespace varnoli

#pragma once

#include "common/library-list/LibraryRows.h"

namespace varnoli {

// The downloads list: songs and episodes as song rows, videos as video rows,
// an empty cell for anything else.
class MyDownloadAdapter : public LibraryListAdapter {
public:
    explicit MyDownloadAdapter(LibraryRowsOwner* screen) : LibraryListAdapter(screen) {}

protected:
    LibraryRow rowFor(const SongDataModel& item) const override;
};

}  // namespace varnoli

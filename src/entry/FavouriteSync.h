#pragma once

namespace varnoli {

// Copies the server's favourites into the store once per installation: the
// favourites of "S", "V", "PD", "R" and "A" are fetched one after another,
// each once the previous reply was handled, then every new item is written
// in one transaction. The "isFetchFavourite" flag is set only when all five
// fetches and the write succeeded; until then each sign-in runs it again,
// skipping items already stored. Returns at once; the GUI thread is never
// blocked.
void fetchAllFavourite();

}  // namespace varnoli

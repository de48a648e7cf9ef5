/*
 * Reads favourites from the store through a DatabaseHandler built on the view context. It reads
 * either all favourites or those matching one content type's raw value.
 */
#include "screens/favourite-content/FavouriteContentVM.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

namespace varnoli {

std::optional<QList<SongDataModel>> FavouriteContentVM::favourites(ContentType chip) const {
    const DatabaseHandler store{viewContext()};
    return chip == ContentType::unknown ? store.getAllFav() : store.getFavByContentType(chip.rawValue());
}

}  // namespace varnoli

#include "files/ListingCache.h"

FolderListing ListingCache::list(const QString &folder, const SeekPattern &pattern)
{
    auto at = m_folders.constFind(folder);
    if (at == m_folders.constEnd())
        at = m_folders.insert(folder, m_inner.list(folder, SeekPattern()));
    FolderListing listing;
    listing.subfolders = at->subfolders;
    for (const QString &file : at->files)
        if (pattern.matches(file))
            listing.files.append(file);
    return listing;
}

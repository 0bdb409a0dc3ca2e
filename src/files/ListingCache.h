#pragma once

#include "files/FolderSource.h"

#include <QHash>

// Keeps every folder another source read, with all its files, so that a
// second walk of the same tree for another pattern (the property-file
// search's pass for group files after the one for maps) reads no folder
// again. A folder that could not be read is asked again.
class ListingCache : public FolderSource {
public:
    explicit ListingCache(FolderSource &inner) : m_inner(inner) {}
    FolderListing list(const QString &folder, const SeekPattern &pattern) override;

private:
    FolderSource &m_inner;
    QHash<QString, FolderListing> m_folders;
};

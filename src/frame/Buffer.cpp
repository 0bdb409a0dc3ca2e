#include "frame/Buffer.h"

#include "platform/PathRules.h"

void Buffer::setLad(const QString &folder)
{
    m_lad = PathRules::host().stripRoot(folder);
}

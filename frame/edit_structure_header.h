// The header every stored settings record (EditStructure) starts with, on
// its own: the readers and converters of stored records need nothing else
// of the host's records, and build without the system's headers.
#pragma once

#include <stdint.h>

#pragma pack(push, 1)
// The first 8 bytes of every stored EditStructure.
struct EditStructureHeader {
    uint16_t Size;         // size of the whole record, header included
    uint8_t HostBytes[4];  // the host's; copied unchanged when a record is rebuilt
    uint16_t Version;      // layout version of the object's fields
};
#pragma pack(pop)

static_assert(sizeof(EditStructureHeader) == 8, "EditStructureHeader");

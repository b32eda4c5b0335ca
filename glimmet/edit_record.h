// The stored settings (EditStructure) as the editor reads and writes them:
// the name, the default object name, and the conversion of version-1
// records, on plain records. edit_record_host.h hands a conversion to the
// host and takes a picture's size from its file.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "glimmet_edit_structure.h"

// The record's name, read only as far as its Size says the record goes (and
// never beyond the largest record): a name whose NUL does not come within
// that, or within the 260 characters FileName holds, reads as no name.
void ReadStoredName(const void* record, char name[kFileNameCapacity]);

// Stores a name of at most 259 characters and the Size that goes with it.
// A longer name is never cut (that could name another file): the record
// gets no name instead, and the result is false.
bool StoreRecordName(GlimmetEditStructure* record, const char* name);

// The file title of a path (no folder, no extension) into the `capacity`
// bytes of `title`: at most that many characters, followed by a NUL only when
// the title is shorter (a title that fills the bytes has none).
void FileTitle(const char* path, char* title, size_t capacity);

// The bytes of the host's name buffer MakeIcon may write: the default name
// has at most this many characters, its NUL only when it is shorter.
constexpr int kDefaultNameBytes = 23;

// UpdateEditStructure's conversion. The block a version-1 record becomes
// takes its Size and 1004 bytes more (never fewer than a whole version-2
// record); 0 for a record of any other Version, which is not converted.
size_t ConvertedRecordBytes(const void* oldRecord);
// Writes the version-2 record for a version-1 one into a zero-filled block
// of ConvertedRecordBytes. The old record is only read, as far as its Size
// says and never beyond the largest record.
void WriteVersion2Record(const void* oldRecord, void* converted);

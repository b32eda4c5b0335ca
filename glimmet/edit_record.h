// The stored settings (EditStructure) as the editor reads and writes them:
// the name, the picture's size, the default object name, and the
// conversion of version-1 records.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>

#include "global_memory.h"
#include "glimmet_records.h"

// The record's name, read only as far as its Size says the record goes (and
// never beyond the largest record): a name whose NUL does not come within
// that, or within the 260 characters FileName holds, reads as no name.
void ReadStoredName(const void* record, char name[kFileNameCapacity]);

// Stores a name of at most 259 characters and the Size that goes with it.
// A longer name is never cut (that could name another file): the record
// gets no name instead, and the result is false.
bool StoreRecordName(GlimmetEditStructure* record, const char* name);

// When the file is a picture the object reads, its size becomes the
// record's Width and Height (true); otherwise the record keeps them.
bool TakePictureSize(GlimmetEditStructure* record, const char* fileName);

// The file title of a path (no folder, no extension) into the `capacity`
// bytes of `title`: at most that many characters, followed by a NUL only when
// the title is shorter (a title that fills the bytes has none).
void FileTitle(const char* path, char* title, size_t capacity);

// The bytes of the host's name buffer MakeIcon may write: the default name
// has at most this many characters, its NUL only when it is shorter.
constexpr int kDefaultNameBytes = 23;

// UpdateEditStructure: a new version-2 record in a block from `allocate`
// for a version-1 one, none for any other Version (or a record too short to
// hold one) or when there is no memory. The old record is only read.
HGLOBAL ConvertEditStructure(const void* oldRecord, GlobalAllocator allocate);

// The version-2 record itself, written into `converted` (zero-filled, the
// old record's Size and more).
void WriteVersion2Record(const void* oldRecord, void* converted);

/*
 * Builds the filter and the starting text for a file-open dialog, then runs that dialog. One
 * PictureFileFilter supplied by the caller carries both: the build step fills its two buffers, and
 * the dialog reads the filter from one and writes the chosen path into the other. Since that
 * second buffer first holds pattern text, it is a path only after a true result.
 */
#include "picture_file_dialog.h"

#include <commdlg.h>
#include <stdio.h>
#include <string.h>

#include "glimmet_resources.h"
#include "morvane.h"
#include "plugin_module.h"

namespace {

const char kJpegPatterns[] = ";*.jpg;*.jpeg";
// The longest list of patterns asked of the host.
const int32_t kPatternBufferLimit = 256;

}  // namespace

void BuildPictureFileFilter(PictureFileFilter* filter, int32_t patternBufferSize) {
    memset(filter, 0, sizeof *filter);
    char patterns[kPatternBufferLimit + 2];
    memset(patterns, 0, sizeof patterns);
    // Just the upper end is capped, so callers must pass at least 1: the terminator goes to index
    // patternBufferSize - 1, which is 255 for a size of 256.
    if (patternBufferSize > kPatternBufferLimit) patternBufferSize = kPatternBufferLimit;
    Morvane::GetPictureFilePatterns(patterns, patternBufferSize, 1);
    patterns[patternBufferSize - 1] = '\0';

    char description[64];
    if (LoadStringA(PluginModule(), IDS_PICTURE_FILES, description, sizeof description) <= 0)
        strcpy(description, "Picture Files|");
    // Two NULs end the filter: the buffer is zeroed and never filled to the end.
    snprintf(filter->filter, sizeof filter->filter - 2, "%s%s%s", description, patterns, kJpegPatterns);
    // The dialog wants NULs where the text has bars: "Picture Files|*.bmp" becomes two strings.
    // The increment steps past a NUL just written before the loop tests again, so the walk still
    // reaches the end of the text.
    for (char* c = filter->filter; *c; ++c)
        if (*c == '|') *c = '\0';
    snprintf(filter->initialFile, sizeof filter->initialFile, "%s%s", patterns, kJpegPatterns);
}

bool AskForPictureFile(HWND owner, int32_t patternBufferSize, int32_t fileBufferSize, int32_t titleBufferSize,
                       PictureFileFilter* filter) {
    BuildPictureFileFilter(filter, patternBufferSize);
    char title[kFileNameCapacity];
    memset(title, 0, sizeof title);
    // The dialog trusts the sizes it is given, so neither may exceed the buffer behind it.
    if (fileBufferSize > int32_t(sizeof filter->initialFile)) fileBufferSize = sizeof filter->initialFile;
    if (titleBufferSize > int32_t(sizeof title)) titleBufferSize = sizeof title;

    OPENFILENAMEA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter->filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = filter->initialFile;
    dialog.nMaxFile = DWORD(fileBufferSize);
    dialog.lpstrFileTitle = title;
    dialog.nMaxFileTitle = DWORD(titleBufferSize);
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    // The low byte of GetVersion is the major version of Windows; the Explorer-style dialog exists
    // from 4 on.
    if (LOBYTE(LOWORD(GetVersion())) >= 4) dialog.Flags |= OFN_EXPLORER;
    return GetOpenFileNameA(&dialog) != FALSE;
}

// A window as it looks on the screen, saved as a picture: the player's
// `dialog shot=PATH` keeps the dialog a plug-in opened, caption and frame
// included, before the answer changes it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace player {

// Paints the window and its controls now, then writes what its window
// device context holds as a 24-bit BMP at `path`. False when it cannot.
bool SaveWindowPicture(HWND window, const std::string& path);

// The `shot=PATH` answer of `dialog`: saves the dialog as it opened, before
// the other answers; a picture that cannot be written is noted on standard
// error (the dialog is answered all the same).
std::function<void(HWND dialog)> ShotOfDialog(const std::string& path);

}  // namespace player

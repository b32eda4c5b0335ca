// The array size as the setup dialog's edit box shows and reads it.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The decimal number at the start of text: optional white space, an optional
// sign, then digits up to the first other character. 0 when there is no
// number and 0 for a negative one (an array size is never negative). A
// number beyond 2147483647 gives 2147483647, the largest size there is.
int32_t ParseArraySize(const char* text);

// Writes value in decimal (a minus sign when negative) into buffer, which
// holds at least 12 characters.
void FormatArraySize(int32_t value, char* buffer, size_t size);

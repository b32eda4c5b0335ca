/*
 * Turns the start of a string into an array size from 0 to INT32_MAX, and a number back into
 * decimal text.
 */
#include "array_size_text.h"

#include <stdio.h>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int32_t ParseArraySize(const char* text) {
    if (!text) return 0;
    while (IsBlank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    int64_t magnitude = 0;
    for (; IsDigit(*text); ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        // Holding the magnitude at 2147483648 keeps the next step, times 10 plus a digit, far
        // inside 64 bits however many digits follow.
        if (magnitude > INT32_MAX) magnitude = int64_t(INT32_MAX) + 1;  // saturated; stays small
    }
    if (negative || magnitude == 0) return 0;
    return magnitude > INT32_MAX ? INT32_MAX : int32_t(magnitude);
}

void FormatArraySize(int32_t value, char* buffer, size_t size) { snprintf(buffer, size, "%ld", long(value)); }

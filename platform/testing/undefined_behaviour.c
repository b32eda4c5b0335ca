/* The test flavour's report of undefined behaviour. MinGW has no runtime for
 * the compiler's checks, and a bare trap under Wine waits in the debugger
 * until the test times out, so each check the compiler inserts calls one of
 * these: it names the kind of fault and the place in the source, and ends
 * the program with a failure. Every handler's first argument leads with
 * that place; the others are not needed to name it. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

struct SourcePlace {
    const char* file;
    uint32_t line;
    uint32_t column;
};

static void Report(const char* kind, const struct SourcePlace* place) {
    if (place && place->file)
        fprintf(stderr, "undefined behaviour: %s at %s:%u:%u\n", kind, place->file, place->line, place->column);
    else
        fprintf(stderr, "undefined behaviour: %s\n", kind);
    fflush(stderr);
    _exit(134);
}

#define HANDLER(name)                                                                     \
    void __ubsan_handle_##name(const struct SourcePlace* place) { Report(#name, place); } \
    void __ubsan_handle_##name##_abort(const struct SourcePlace* place) { Report(#name, place); }

HANDLER(type_mismatch_v1)
HANDLER(alignment_assumption)
HANDLER(add_overflow)
HANDLER(sub_overflow)
HANDLER(mul_overflow)
HANDLER(negate_overflow)
HANDLER(divrem_overflow)
HANDLER(shift_out_of_bounds)
HANDLER(out_of_bounds)
HANDLER(vla_bound_not_positive)
HANDLER(float_cast_overflow)
HANDLER(load_invalid_value)
HANDLER(invalid_builtin)
HANDLER(nonnull_return_v1)
HANDLER(nullability_return_v1)
HANDLER(nonnull_arg)
HANDLER(nullability_arg)
HANDLER(pointer_overflow)

void __ubsan_handle_builtin_unreachable(const struct SourcePlace* place) { Report("builtin_unreachable", place); }
void __ubsan_handle_missing_return(const struct SourcePlace* place) { Report("missing_return", place); }

#pragma once
// Every figure of the report is reproduced to its last printed digit; that
// holds only with strict IEEE double arithmetic in the order written.
#if defined(__FAST_MATH__)
#error "velor must not be built with -ffast-math or -Ofast"
#endif

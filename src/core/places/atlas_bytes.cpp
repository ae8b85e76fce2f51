#include "places/atlas.h"

#ifndef VELOR_ATLAS_FILE
#error "VELOR_ATLAS_FILE, the unpacked atlas text, is set by the build"
#endif

// The atlas text as the build unpacked it, taken into the program's
// read-only data by the assembler: it is there wherever the program is
// copied, and the pages of it a lookup reads are the only ones loaded.
// A zero byte after it ends it for any reader that wants one. The symbols
// are hidden, so that a shared library built from the core (the Python
// module) reaches them without the dynamic linker.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl velor_atlas_begin\n"
    ".hidden velor_atlas_begin\n"
    "velor_atlas_begin:\n"
    ".incbin \"" VELOR_ATLAS_FILE "\"\n"
    ".globl velor_atlas_end\n"
    ".hidden velor_atlas_end\n"
    "velor_atlas_end:\n"
    ".byte 0\n"
    ".popsection\n");

extern "C" const char velor_atlas_begin[];
extern "C" const char velor_atlas_end[];

namespace velor {

std::string_view built_in_atlas_text() {
    return std::string_view(velor_atlas_begin,
                            static_cast<std::size_t>(velor_atlas_end - velor_atlas_begin));
}

Atlas built_in_atlas() { return atlas_sections(built_in_atlas_text()); }

}  // namespace velor

/*
 * Counts the house of Mars from three reference signs in turn, keeping each house and its dosham
 * flag at the same index.
 */
#include "matching/chevvai.h"

#include <cstddef>

namespace velor::matching {

ChevvaiDosham chevvai_dosham(int mars_sign, int lagnam_sign, int moon_sign, int venus_sign) {
    ChevvaiDosham d;
    const std::array<int, 3> references = {lagnam_sign, moon_sign, venus_sign};
    for (std::size_t i = 0; i < references.size(); ++i) {
        // Mars in sign 0 from reference 9 gives (-9 + 12) % 12 + 1 = 4, a house of dosham.
        d.mars_house[i] = whole_sign_house(mars_sign, references[i]);
        d.dosham[i] = chevvai_house(d.mars_house[i]);
    }
    return d;
}

}  // namespace velor::matching

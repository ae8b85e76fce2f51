/*
 * Walks down the dasa tree, taking at each level the one period that holds the instant.
 */
#include "dasa/dasa_at.h"

#include "dasa/instants.h"

namespace velor {

std::vector<DasaSpan> dasa_at(const Dasa& dasa, DayTime instant) {
    std::vector<DasaSpan> running;
    const std::vector<DasaPeriod>* level = &dasa.periods;
    while (level != nullptr) {
        const std::vector<DasaPeriod>* below = nullptr;
        for (const DasaPeriod& p : *level) {
            // On a shared boundary the later period wins, since the end is exclusive.
            if (!earlier(instant, p.start) && earlier(instant, p.end)) {
                running.push_back({p.lord, p.start, p.end});
                below = &p.periods;
                break;
            }
        }
        // Stays null when nothing matched, which ends the walk; an empty list below the last level
        // does the same.
        level = below;
    }
    return running;
}

}  // namespace velor

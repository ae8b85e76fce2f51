#pragma once

namespace velor {

// Which lunar node a horoscope casts as Rahu (Ketu opposite): the mean node
// (moon_mean_node, the page's) or the true, osculating one (moon_true_node).
enum class NodeModel { mean, true_node };

}  // namespace velor

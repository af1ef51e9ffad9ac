/*
 * Classifies how the network can be reached, with explicit numbers that pin each value.
 */
#pragma once

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

const char* ToString(NetworkReachability reachability);

}  // namespace engine

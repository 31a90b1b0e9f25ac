#pragma once

namespace com {

// The printer model this application drives, as the printer describes itself:
// the machine type of its "~M115" reply, its build volume and tool count, and the
// USB product id that also serves as its model code on the network. The client's
// compatibility check and the printer simulator both read these values.
namespace vk240 {

inline constexpr char machine_type[] = "Quovin 3D VK240";
inline constexpr float size_x = 220.0f;
inline constexpr float size_y = 220.0f;
inline constexpr float size_z = 220.0f;
inline constexpr int tool_count = 1;
inline constexpr unsigned short product_id = 0xBD;

} // namespace vk240

} // namespace com

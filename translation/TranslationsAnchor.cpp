// The translations library holds only resources; a static library still
// needs one object file of its own.
namespace Telk {
void translationsAnchor() {}
}  // namespace Telk

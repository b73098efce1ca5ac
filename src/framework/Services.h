#pragma once

namespace orv {

class Node;

/// Puts every service of the framework on the entry object. Throws when the save cannot be read.
void AddFrameworkServices(Node& entry);

}  // namespace orv

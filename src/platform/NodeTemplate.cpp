/*
 * Builds the node without a parent, so hooks wait until AdoptChild links it.
 */
#include "platform/NodeTemplate.h"

#include "platform/Node.h"

namespace fc {

Node* NodeTemplate::Instantiate(Node& parent) const {
  auto node = std::make_unique<Node>(name_);
  if (build_) build_(*node);
  return parent.AdoptChild(std::move(node));
}

}  // namespace fc

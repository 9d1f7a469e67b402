/*
 * Close hides the node carrying this component, so attach it to the panel itself.
 */
#include "title/CloseBtn.h"

#include "platform/Node.h"

void CloseBtn::Close() { node()->Hide(); }

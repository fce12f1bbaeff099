/*
 * Builds the readable path of a value for error messages, by walking the chain of path nodes from
 * the value up to the root and printing it backwards.
 */
#include "engine/prefs/JsonRecord.h"

namespace engine {

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> chain;
    // The root, having no parent, is left out.
    for (const JsonPath* node = this; node != nullptr && node->Parent != nullptr; node = node->Parent)
        chain.push_back(node);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const JsonPath& node = **it;
        if (node.IsElement) {
            text += '[';
            text += std::to_string(node.Index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += node.Name;
        }
    }
    return text.empty() ? std::string("(root)") : text;
}

} // namespace engine

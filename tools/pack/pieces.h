// Lets XML sources say a thing once. Bundles hold the expanded result.
//
//     <piece name="ball" number="" size="1">...{number}...</piece>   its attributes are parameters with defaults;
//                                                                    <slot/> stands for the children of the <use>
//     <use piece="ball" number="8"/>
//     <repeat for="n" from="1" to="15">...{n}...{n*40+12}...</repeat>
//     <repeat for="colour" in="red green">...{colour}...</repeat>
//
// Braces take a parameter, or sums and products of parameters and numbers. Other braces, such as "{0}", stay.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/element.h"

namespace pack {

class Pieces {
public:
    /// Takes the <piece> children out of a file's root; every file that is expanded here can then use them.
    void collect(engine::Element& root);
    engine::Element expand(const engine::Element& root) const;

private:
    struct Scope;

    void expandInto(std::vector<engine::Element>& out, const engine::Element& element, const Scope& scope) const;
    void expandChildren(std::vector<engine::Element>& out, const engine::Element& element, const Scope& scope) const;
    void use(std::vector<engine::Element>& out, const engine::Element& call) const;

    std::map<std::string, engine::Element> pieces_;
    mutable int depth_ = 0;
};

}  // namespace pack

// UI packages: the layouts of content/ui/PACKAGE/*.xml with the pictures of content/art/PACKAGE/*.svg.
//
// Every named child of a file's root is a component. Units are those of a screen 1080 high and 1440 to 2520 wide.
// Later children lie on top. Pictures and components are "name" in this package or "Package/name" in one that is
// registered by then.
//
//     <package>
//       <button name="green" size="300 100">
//         <image picture="green" fill="true"><when page="button:down" tint="#CCC"/></image>
//         <text name="title" fill="true" fontSize="40" align="centre"/>
//       </button>
//       <group name="Dialog" fill="true">
//         <controller name="c1" pages="2"/>
//         <shape name="bg" fill="true" color="#000A"/>
//         <instance of="green" name="btn" cx="0" bottom="60" title="OK" show="c1:1"/>
//         <transition name="t0" autoplay="true">
//           <track of="btn"><key t="0" scale="0.5" alpha="0"/><key t="0.3" scale="1" alpha="1" ease="back"/></track>
//         </transition>
//       </group>
//     </package>
//
// EVERY WIDGET
//     name
//     x, y | right, bottom | cx, cy   from the parent's left and top | right and bottom | centre to centre
//     w, h, size="w h"                x with right (y with bottom) stretches; fill="true" covers the parent.
//                                     All but `size` take "120", "50%" or "100%-40" of the parent, and follow it.
//     fit="contain|cover|shrink"      scaled to the parent's size; shrink never enlarges. Use with cx="0" cy="0".
//     offset, scale, rotation, alpha  on top of the place; scale and rotation are about pivot (default "0.5 0.5")
//     visible, grey, enabled
//     touchable="false"               touches pass through it and all inside it
//     opaque                          whether its own rectangle takes touches: not for group, text and holder
//     show="c1:0,2 button:up"         shown only while every controller named is on one of those pages
//     <when page="c1:1" .../>         any of its attributes, while on those pages; of several, the later wins
//
// WIDGETS
//     <image>     picture (gives the size unless one is set; nine-slice if drawn so), tint, flip="x|y|both", tile,
//                 additive, amount (0 to 1) from="left|right|top|bottom"
//     <loader>    an image that keeps its size and fits its picture inside; the game usually sets the picture
//     <shape>     color, bottomColor, additive, amount, from; without a colour, an unseen touch area
//     <text>      text ("&#10;" breaks a line), fontSize, color, bottomColor, outline, outlineColor, drop="x y",
//                 align="left|centre|right", valign="middle|top|bottom", lineSpacing, markup, wrap.
//                 Without a width it is as wide as its text (wrapping at maxW); without a height, as high.
//                 overflow="shrink|ellipsis": what does not fit shrinks somewhat and is then cut, or is only cut.
//     <input>     a text of one line that can be edited: prompt, promptColor
//     <holder>    shows a 3D model or effect about its centre: zoom (UI units to a scene unit, default 1)
//     <group>     children; clip; title and icon (go to its children "title" and "icon");
//                 hug="child" pad="x y": grows from its own size to hold that child, such as a text
//     <button>    a group: mode="plain|check|radio", selected, sound="false", changeStateOnClick,
//                 sets="c1:2" (a click turns to that page, and a check or radio button is selected while on it: this
//                 is what joins radio buttons), pressScale (default 0.95). It has the controller "button", with the
//                 pages up, down, selected and disabled; a disabled button is grey unless greyDisabled="false".
//     <list>      cell="component" and count, or its cells as children; all of one size.
//                 layout="column|row|flow", lanes (cells side by side; flow takes as many as fit), gap, pad,
//                 align="start|centre|end" (of cells that do not fill it), paged (comes to rest on a cell),
//                 scroll="false" (also lifts clip and opaque). Cells that are radio buttons show the selection.
//     <progress>  a group: min, max, value, reverse, format="percent|value|fraction" (of its child "title").
//                 Its image or shape "bar" fills from the left, or "bar_v" from the top (reverse: from the other end);
//                 lay it out at full length. A child "handle" is centred on the end of the filled part.
//     <slider>    the same, with whole and changeOnClick. Its child "grip" can be dragged, and follows the value when
//                 there is no "handle". For the child "button" see slider.h.
//     <instance of="component">   takes that widget's attributes and further children, and
//                 <set child="a/b" .../> for the attributes of something inside it
//
// IN ANY GROUP
//     <controller name="c1" pages="3" page="0"/>   or pages="closed open"; seen by everything written inside the group
//     <transition name="t0" autoplay loop>         of <track of="child/path"> (without `of`, the group itself), of
//         <key t="seconds" offset scale rotation alpha visible ease="out|linear|in|in-out|back|bounce|step"/>
//         Each property moves between the keys that name it, with the later key's ease, and stays as the last leaves
//         it.
//
// BESIDE THE COMPONENTS
//     <options guarded="false"/>   the click guard does not hold buttons in anything made from this package
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/bundle.h"
#include "engine/io/element.h"
#include "engine/render/picture.h"
#include "engine/ui/group.h"

namespace engine::ui {

/// The registered packages. A mistake in a layout, or a missing package or component, is a ContentError.
class Packages : public Service<Packages> {
public:
    /// Replaces an earlier registration. `description` is not kept; `resources` is used for as long as it stands.
    void add(const std::string& name, Bundle& description, Bundle& resources);

    /// A new widget, for `Group::add`.
    std::unique_ptr<Group> create(const std::string& package, const std::string& component) const;
    /// Empty when there is no such picture.
    std::shared_ptr<const Picture> picture(const std::string& package, const std::string& name) const;
    /// Whether the package has the picture, which is not read for it.
    bool hasPicture(const std::string& package, const std::string& name) const;

    /// Builds every component of every package, to find the mistakes.
    void check() const;
    /// Reads a package's layouts as `add` does, to find the mistakes that adding it would meet.
    static void checkDescription(const Bundle& description) { describe(description); }
    const Element* findComponent(const std::string& package, const std::string& component) const;

private:
    struct Package {
        std::map<std::string, Element> components;
        Handle<Bundle> resources;
        bool guarded = true;
    };

    static Package describe(const Bundle& description);

    std::map<std::string, Package> packages_;
};

}  // namespace engine::ui

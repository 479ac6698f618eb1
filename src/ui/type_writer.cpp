/*
 * Turns a label's text into a chain of actions, each of which sets a longer beginning of it: "abc"
 * is shown as "a", "ab", "abc".
 */
#include "ui/type_writer.h"

#include "content/util.h"
#include "engine/actions.h"

namespace velmoran {
namespace {

Action typing(const Handle<Label>& label, Seconds delay) {
    std::vector<Action> strokes;
    std::string typed;
    for (const std::string& character : Util::getUtfChars(label->getString())) {
        typed += character;
        strokes.push_back(act::call([label, typed] {
            // The label may be gone by the time a stroke runs.
            if (label) label->setString(typed);
        }));
        strokes.push_back(act::delay(delay));
    }
    return act::sequence(std::move(strokes));
}

}  // namespace

QTypeWriterAction::QTypeWriterAction(Label& label, Seconds delay) : Action(typing(label, delay)) {
    Placing(label).at(label.topLeft(), ANCHOR_TOPLEFT).setAlignment(Align::Left);
    // This must come last: the strokes and the pinned corner are both taken from the full text.
    label.setString("");
}

}  // namespace velmoran

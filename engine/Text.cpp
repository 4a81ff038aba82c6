/*
 * Builds a text's view, joining the parsed runs into its plain string.
 */
#include "engine/Text.h"

namespace engine {

WidgetView Text::View() const {
    WidgetView view;
    view.kind = WidgetKind::Text;
    view.spans = Spans();
    for (const TextSpan& span : view.spans) view.text += span.text;
    return view;
}

}  // namespace engine

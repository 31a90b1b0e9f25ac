#pragma once

namespace graph {

// Pick colouring of models: with 1 and 2 models show their picked and hover
// colours, with 1 their supports follow the model's state; 0 and 3 show none.
enum HighlightType {
    HT_NONE = 0,
    HT_MODEL_AND_SUPPORT = 1,
    HT_MODEL = 2,
    HT_SUPPORT_EDIT = 3,
};

} // namespace graph

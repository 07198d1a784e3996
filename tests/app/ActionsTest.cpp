#include "app/Actions.h"

#include <gtest/gtest.h>

namespace {

// A text from a file shows as it is written, whatever in it looks like markup.
TEST(Actions, ATooltipShowsItsTextAsPlainText)
{
    const struct
    {
        QString text;
        QString tip;
    } cases[] = {
        {"", ""},
        {"Line", "<nobr>Line</nobr>"},
        {"<b>Bold</b> & \"quoted\"", "<nobr>&lt;b&gt;Bold&lt;/b&gt; &amp; &quot;quoted&quot;</nobr>"},
        {"&&", "<nobr>&amp;&amp;</nobr>"},
        {"a<", "<nobr>a&lt;</nobr>"},
    };
    for (const auto& [text, tip] : cases)
        EXPECT_EQ(PlainToolTip(text), tip) << text.toStdString();
}

} // namespace

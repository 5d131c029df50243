#pragma once
// The code page of printed text.
namespace UiUtil {
// "CONTAINS_CHINEESE": printed text goes through the GBK code page.
bool containsChineese();
}  // namespace UiUtil

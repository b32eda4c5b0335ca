// Which way a range is sorted: the one choice the two sort actions differ in.
#pragma once

enum class SortOrder { Increasing, Decreasing };

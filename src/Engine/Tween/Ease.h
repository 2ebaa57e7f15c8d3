#pragma once

#include <boost/describe/enum.hpp>

namespace velmarsk {

/// How a change is paced. "In" starts slowly and "Out" ends slowly. Back and Elastic swing past their ends; Flash darts
/// to the end in half the time and rests there; Step stays at the start until the time is up.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InBack, OutBack, OutElastic, OutBounce, Flash, Step)

/// The share of the way that is covered at `progress` of the time. Exactly 0 up to the start and 1 from the end on.
float Eased(Ease ease, float progress);

}  // namespace velmarsk

// Depth once, deflection every pass. What a p-y curve takes from the depth
// of its node and the soil there (properties, pile width, multipliers,
// ultimate resistances, breakpoints) does not change between the passes of
// a load case; a generator makes it at the first pass of a node set-up,
// keeps it as the node's record and at later passes only evaluates the
// curve at the node's deflection.
//
// A record is read back only under the key it was made with: the same node
// set-up (a load case, a study trial: see Start_PY_Node_Set_Up), the same
// layer, and the same state of the layering correction's equivalent depth
// (no rock-type layer dispatched above in the pass). Nothing is kept in
// print mode, where the points are the printed curves, not the nodes, nor
// before the first node set-up of a run. What a record holds is the
// criterion's business: values that depend on the deflection or its sign
// (the sloping-ground factors) are kept for every case the deflection can
// pick, and warnings raised while the record is made are kept as flags and
// recorded again at every pass, as the full evaluation would.
#pragma once

#include "base/analysis_state.h"
#include "soil/py_frame.h"

#include <cstring>
#include <new>
#include <type_traits>

// Counts a new node set-up: every kept record is out of date. Called by
// every routine that places the nodes.
void Start_PY_Node_Set_Up();

// True when node i has a record of layer i_Layer's criterion under the
// current key.
inline bool fn_Has_Kept_PY_Point(int i, int i_Layer) {
    if (S.i_PY_Node_Set_Up == 0 || fn_PY_Print_Mode()) return false;
    const PY_Kept_Point& K = static_cast<const Analysis_State&>(S).PY_Kept(i);
    return K.i_Node_Set_Up == S.i_PY_Node_Set_Up && K.i_Layer == i_Layer &&
           K.i_Equivalent_Depth == (S.Num_Layers_Done == 0 ? 1 : 0);
}

// A record is a plain aggregate of numbers and flags, copied bytewise into
// its slot and read in place.
template <class Point>
constexpr bool b_Keepable_PY_Point = std::is_trivially_copyable_v<Point> && std::is_trivially_destructible_v<Point> &&
                                     sizeof(Point) <= Max_PY_Kept_Bytes &&
                                     alignof(Point) <= alignof(std::int64_t);

// Node i's record under the current key; nullptr when there is none.
template <class Point>
const Point* fn_Kept_PY_Point(int i, int i_Layer) {
    static_assert(b_Keepable_PY_Point<Point>);
    if (!fn_Has_Kept_PY_Point(i, i_Layer)) return nullptr;
    // The copy that kept the record began the life of a Point in the slot.
    return std::launder(
        reinterpret_cast<const Point*>(static_cast<const Analysis_State&>(S).PY_Kept(i).c_Record.data()));
}

// Keeps P as node i's record under the current key (nothing in print mode
// or before the first node set-up).
template <class Point>
void Keep_PY_Point(int i, int i_Layer, const Point& P) {
    static_assert(b_Keepable_PY_Point<Point>);
    if (S.i_PY_Node_Set_Up == 0 || fn_PY_Print_Mode()) return;
    PY_Kept_Point& K = S.PY_Kept(i);
    K.i_Node_Set_Up = S.i_PY_Node_Set_Up;
    K.i_Layer = i_Layer;
    K.i_Equivalent_Depth = S.Num_Layers_Done == 0 ? 1 : 0;
    std::memcpy(K.c_Record.data(), static_cast<const void*>(&P), sizeof P);
}

// Stress-strain models of the section's materials, evaluated slice by slice
// for one trial state (curvature phi, neutral-axis depth c): concrete outside
// and inside a core, reinforcing bars, prestressing tendons, casing or steel
// pipe wall, and steel core pipe. Compression positive; stresses ksi (US
// customary) or kPa (SI). The routines raise the state flags of the thrust
// level (b_Concrete_Cracked, b_Steel_Yielded); steel yields only where a
// slice holds steel of that part.
#pragma once

// Stress of crushed concrete beyond the crushing strain, in the stress unit
// of the run (0.001 ksi or 0.001 kPa), not 0.
constexpr double rd_Crushed_Concrete_Stress = 0.001;
// Strain at which the outer concrete has fallen to 0.85 f'c and crushes.
constexpr double rd_Eps_Crushing = 0.0038;
// kPa in one ksi.
constexpr double rd_kPa_Per_ksi = 6894.757291;

// rd_Slice_Strain(i) := (c - rd_Slice_Depth(i)) phi; prestrains not included.
void Compute_Slice_Strains(double phi, double c);

// Clears the prestress strains and the tendon area of the section in
// process, so that a section without prestress finds none left over from an
// earlier section.
void Clear_Section_Prestrain();

// Starts the material state of the section in process: clears the
// prestrains (a prestressed section gets its own afterwards from the set-up)
// and sets rd_Ec, rd_Fr, rd_Eps_Peak and rd_Eps_Fracture of concrete model
// i_Model. Refuses (Runtime Error 53, IERR set) a concrete strength that is
// zero or less, or below the tensile strength of the model.
void Set_Concrete_Parameters(int i_Model);

// Per-slice stresses from rd_Slice_Strain and the codes of Section_Work.
void Compute_Concrete_Stress();       // concrete outside cores; sets b_Concrete_Cracked afresh
void Compute_Core_Concrete_Stress();  // concrete inside a filled core; may raise b_Concrete_Cracked
void Compute_Bar_Stress();            // bars or tendons; bars may raise b_Steel_Yielded
void Compute_Core_Steel_Stress();     // steel core pipe over the core's slices
void Compute_Casing_Stress();         // casing or steel pipe wall

// The pure curves, in the work stress unit of the given values.
// Outer concrete at strain eps > 0 (compression): parabola to f'c at eps0,
// straight line to 0.85 f'c at 0.0038, then the crushed stress.
double fn_Concrete_Compression_Stress(double rd_Eps, double rd_Fc, double rd_Eps0);
// Stress of the tendons of reinforcement code i_Code (4..9) at the strain e
// (prestrain included), ksi; rd_Deformed_Fy is fy of code 9, ksi.
double fn_Tendon_Stress_ksi(int i_Code, double e, double rd_Deformed_Fy);
// fy of deformed tendons of strand size code i_Size, ksi.
double fn_Deformed_Tendon_Fy(int i_Size);

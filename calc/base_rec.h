// The calculation record: inputs as numbers, looked-up material properties,
// every intermediate quantity and every result of one calculation.
//
// Lengths in mm, areas in mm², moments in kN·m, forces in kN, strengths and
// stresses in N/mm². Moduli are held scaled: Ec in 10^4 N/mm², Es and Ecf in
// 10^5 N/mm². A calculation overwrites the record field by field and clears
// nothing first, so a field it does not write keeps the previous value.
// Each numeric field has its row in kRecordFields below, formed from its own
// token (KARVELO_FIELD), so a row's name is its field's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace karvelo {

struct TBaseRec {
    std::string BaseName;   //  1 member identifier
    double b = 0;           //  2 web width
    double h = 0;           //  3 section height
    double bf = 0;          //  4 tension flange width
    double hf = 0;          //  5 tension flange height
    double bf1 = 0;         //  6 compression flange width bf'
    double hf1 = 0;         //  7 compression flange height hf'
    double hcf = 0;         //  8 height of the shear fibre strips
    double M = 0;           //  9 total design moment, initial moment included
    double Mi = 0;          // 10 initial moment before strengthening
    double Ms = 0;          // 11 moment under the short-term combination
    double V = 0;           // 12 design shear force
    double ftk = 0;         // 13 concrete tensile strength (standard value)
    double fc = 0;          // 14 concrete design compressive strength
    double fcm = 0;         // 15 concrete flexural compressive strength
    double Ec = 0;          // 16 concrete modulus, 10^4 N/mm²
    double fy = 0;          // 17 main bar design strength
    double fyk = 0;         // 18 main bar characteristic strength
    double fy1 = 0;         // 19 compression bar strength fy'
    double Es = 0;          // 20 main bar modulus, 10^5 N/mm²
    double fyv = 0;         // 21 stirrup design strength
    double As = 0;          // 22 area of the tension bars
    double As1 = 0;         // 23 area of the compression bars As'
    double Asv = 0;         // 24 stirrup area per metre of beam, mm²/m
    double as = 0;          // 25 tension face to centroid of the tension bars
    double as1 = 0;         // 26 the same for the compression bars as'
    double tcf = 0;         // 27 thickness of one fibre sheet
    double bcf = 0;         // 28 required fibre width
    double fcf = 0;         // 29 fibre tensile strength
    double Ecf = 0;         // 30 fibre modulus, 10^5 N/mm²
    double Acf = 0;         // 31 required fibre area; negative: section insufficient
    std::int32_t ncf = 0;   // 32 number of fibre layers
    double ecfu = 0;        // 33 fibre ultimate strain εcfu
    double ecfAllow = 0;    // 34 allowable fibre strain [εcf]
    double ecf = 0;         // 35 fibre strain at the ultimate state εcf
    double ecu = 0;         // 36 concrete ultimate compressive strain εcu
    double ei = 0;          // 37 initial strain at the tension face εi
    double eci = 0;         // 38 initial concrete compressive strain εci
    double esi = 0;         // 39 initial strain of the tension bars εsi
    double xicfb = 0;       // 40 relative compression depth at balanced fibre rupture ξcfb
    double xib = 0;         // 41 balanced relative compression depth ξb
    double Km = 0;          // 42 fibre strain reduction factor
    double zeta = 0;        // 43 coefficient ζ of the initial concrete strain
    double psi = 0;         // 44 strain non-uniformity coefficient ψ
    double eta = 0;         // 45 internal lever-arm coefficient η
    double gammaf1 = 0;     // 46 compression flange ratio γf'
    double alphaE = 0;      // 47 modular ratio αE
    double rho = 0;         // 48 reinforcement ratio ρ
    double sigmasi = 0;     // 49 initial stress of the tension bars σsi
    double sigmacf = 0;     // 50 fibre stress σcf
    double rhote = 0;       // 51 effective tension reinforcement ratio ρte
    double taucf = 0;       // 52 fibre bond stress τcf
    std::int32_t ConcreteGrade = 0;   // 53
    std::int32_t SteelType = 0;       // 54
    std::int32_t StirrupType = 0;     // 55
    std::int32_t FibreMassIndex = 0;  // 56
    double Ld = 0;          // 57 anchorage length of the fibre
    double phi = 0;         // 58 shear wrap-form factor φ
    double Vbrc = 0;        // 59 shear capacity of concrete and stirrups
    double Vbcf = 0;        // 60 shear taken by the fibre strips
    double ecfv = 0;        // 61 effective strain of the shear fibre εcfv
    double lambda = 0;      // 62 shear span ratio λ
    double Wscf = 0;        // 63 required ratio of strip width to strip spacing

    bool operator==(const TBaseRec&) const = default;
};

// A numeric field of the record by name: for the command-line tool's JSON
// output, the input catalogue's `feeds` and tests that compare whole records
// (the lookups are in calc/record_fields.h).
struct RecordField {
    std::string_view name;
    std::variant<double TBaseRec::*, std::int32_t TBaseRec::*> member;
};

// KARVELO_FIELD(b) is the row {"b", &TBaseRec::b}. For the rows below only.
#define KARVELO_FIELD(field) RecordField{#field, &TBaseRec::field}

// All numeric fields of TBaseRec, in declaration order (BaseName, the text
// field, is not listed).
inline constexpr auto kRecordFields = std::to_array<RecordField>({
    KARVELO_FIELD(b),
    KARVELO_FIELD(h),
    KARVELO_FIELD(bf),
    KARVELO_FIELD(hf),
    KARVELO_FIELD(bf1),
    KARVELO_FIELD(hf1),
    KARVELO_FIELD(hcf),
    KARVELO_FIELD(M),
    KARVELO_FIELD(Mi),
    KARVELO_FIELD(Ms),
    KARVELO_FIELD(V),
    KARVELO_FIELD(ftk),
    KARVELO_FIELD(fc),
    KARVELO_FIELD(fcm),
    KARVELO_FIELD(Ec),
    KARVELO_FIELD(fy),
    KARVELO_FIELD(fyk),
    KARVELO_FIELD(fy1),
    KARVELO_FIELD(Es),
    KARVELO_FIELD(fyv),
    KARVELO_FIELD(As),
    KARVELO_FIELD(As1),
    KARVELO_FIELD(Asv),
    KARVELO_FIELD(as),
    KARVELO_FIELD(as1),
    KARVELO_FIELD(tcf),
    KARVELO_FIELD(bcf),
    KARVELO_FIELD(fcf),
    KARVELO_FIELD(Ecf),
    KARVELO_FIELD(Acf),
    KARVELO_FIELD(ncf),
    KARVELO_FIELD(ecfu),
    KARVELO_FIELD(ecfAllow),
    KARVELO_FIELD(ecf),
    KARVELO_FIELD(ecu),
    KARVELO_FIELD(ei),
    KARVELO_FIELD(eci),
    KARVELO_FIELD(esi),
    KARVELO_FIELD(xicfb),
    KARVELO_FIELD(xib),
    KARVELO_FIELD(Km),
    KARVELO_FIELD(zeta),
    KARVELO_FIELD(psi),
    KARVELO_FIELD(eta),
    KARVELO_FIELD(gammaf1),
    KARVELO_FIELD(alphaE),
    KARVELO_FIELD(rho),
    KARVELO_FIELD(sigmasi),
    KARVELO_FIELD(sigmacf),
    KARVELO_FIELD(rhote),
    KARVELO_FIELD(taucf),
    KARVELO_FIELD(ConcreteGrade),
    KARVELO_FIELD(SteelType),
    KARVELO_FIELD(StirrupType),
    KARVELO_FIELD(FibreMassIndex),
    KARVELO_FIELD(Ld),
    KARVELO_FIELD(phi),
    KARVELO_FIELD(Vbrc),
    KARVELO_FIELD(Vbcf),
    KARVELO_FIELD(ecfv),
    KARVELO_FIELD(lambda),
    KARVELO_FIELD(Wscf),
});

#undef KARVELO_FIELD

}  // namespace karvelo

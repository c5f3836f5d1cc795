// Runs the default beam and prints the result text (a stand-in driver).
#include <iostream>

#include "calc/arith.h"
#include "calc/calculation.h"

int main() {
    karvelo::TBaseRec Base;
    karvelo::TCalcValues values;
    try {
        karvelo::Calculate(Base, karvelo::TBaseInput{}, values);
    } catch (const karvelo::CalcError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    std::cout << values.flexure.ResultText << '\n';
    return 0;
}

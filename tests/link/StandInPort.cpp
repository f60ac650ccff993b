// SPDX-License-Identifier: MIT
// The stand-in programmer of StandInProgrammer.h as a program of its own, for a program that
// cannot run it on a thread: programmer-cli.exe under wine, which opens the pty as a COM port.
// Prints the pty's path on a line, serves until its standard input ends, then writes the
// flash it holds to the file named by its argument.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>

#include "tests/link/StandInProgrammer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: standin_port FLASH-FILE\n";
    return 2;
  }
  quintarel::StandInProgrammer programmer(quintarel::StandInFault::None, 0);
  if (programmer.Path().empty()) {
    std::cerr << "standin_port: no pseudo-terminal\n";
    return 1;
  }
  std::cout << programmer.Path() << std::endl;
  std::cin.ignore(std::numeric_limits<std::streamsize>::max());
  const quintarel::StandInProgrammer::Memories held = programmer.Held();
  std::ofstream flash(argv[1], std::ios::binary);
  flash.write(reinterpret_cast<const char*>(held.flash.data()), std::streamsize(held.flash.size()));
  return flash ? 0 : 1;
}

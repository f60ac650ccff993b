// SPDX-License-Identifier: MIT
// Runs a light along the eight LEDs of port B, from the place that the EEPROM names.
#include <avr/eeprom.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <util/delay.h>

static const uint8_t pattern[] PROGMEM = {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0xFF};
uint8_t EEMEM startIndex = 3;
uint8_t EEMEM greeting[12] = "hello, avr!";

int main(void) {
  DDRB = 0xFF;
  uint8_t i = eeprom_read_byte(&startIndex);
  for (;;) {
    PORTB = pgm_read_byte(&pattern[i++ & 7]);
    _delay_ms(100);
  }
}

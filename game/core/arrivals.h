#pragma once

namespace game {

class CustomerData;

// Takes a free character for the customer and starts its walk to an entrance, whatever the arrival
// rules say. False when every character is in use.
bool SendCustomerToStore(CustomerData& customer);

}  // namespace game

#pragma once

// The attributes of a person and of a vehicle, which are the same in a description, in a match and
// in a posted picture. Each function gives back the cursor, so that other fields can follow.

#include "core/XmlReader.h"

namespace Orvane::recognition {

template <class Person>
xml::Cursor ReadPerson(xml::Cursor fields, Person& out) {
  return fields.Read("age_group", out.age_group)
      .Read("gender", out.gender)
      .Read("jacet_color", out.jacet_color)
      .Read("glass", out.glass)
      .Read("bag", out.bag)
      .Read("ride", out.ride);
}

template <class Vehicle>
xml::Cursor ReadVehicle(xml::Cursor fields, Vehicle& out) {
  return fields.Read("licensePlate", out.licensePlate)
      .Read("vehicleLogoRecog", out.vehicleLogoRecog)
      .Read("vehicleSubLogoRecog", out.vehicleSubLogoRecog)
      .Read("vehicleModel", out.vehicleModel)
      .Read("vehicleColor", out.vehicleColor)
      .Read("vehicleType", out.vehicleType);
}

/// Reads the picture that a match begins with.
template <class Match>
xml::Cursor ReadMatchPicture(xmlNode* first, Match& out) {
  return xml::Siblings(first, out.present)
      .Read("imageURL", out.imageURL)
      .Read("captureTime", out.captureTime)
      .Read("imageName", out.imageName);
}

}  // namespace Orvane::recognition

#pragma once

class Designer;

/// The variants of the full form. They differ in their values, and in the order in which uic's code
/// delivers the strings. A set is empty in the first, has one member in the second and two in the third.
enum FullFormVariant { AsSaved, AllTranslated, NoneTranslated };

/// Drops every component of the palette on the form and gives each stored property a new value.
void DesignFullForm(Designer& designer, FullFormVariant variant);

/// A barcode and a QR code with captions that they can draw, in settings where the order of loading shows.
void DesignImageForm(Designer& designer);
